#pragma once
// What the editor of one reception and the schedule generator share: the two required hours of
// a reception, checked as the focus leaves each and together on OK (the end after the start),
// the obtaining-type edit that offers the types of verbal appeals and opens their handbook, and
// the lengths of the place and the comment.
class QWidget;
class TDBExtForm;
class TLazyEdit;
class TLookUpEdit;
class TTerm;
class TVariantLookUpData;

namespace rz::reception {

// The most characters the place and the comment of a reception take.
inline constexpr int kReceptionPlaceLength = 100;
inline constexpr int kReceptionCommentLength = 300;

// Both edits take a time of day into the term as the focus leaves them.
void BindReceptionHours(QWidget* owner, TLazyEdit* from, TLazyEdit* to, TTerm& hours);
// Both hours given and valid, the end after the start; the first failure is shown, focused.
bool CheckReceptionHours(QWidget* owner, TLazyEdit* from, TLazyEdit* to, TTerm& hours);
// The lookup and the handbook of obtaining types for the edit bound to the data.
void BindObtainTypeEdit(TDBExtForm* form, TLookUpEdit* edit, TVariantLookUpData& type);

} // namespace rz::reception
