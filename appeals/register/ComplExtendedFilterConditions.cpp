/*
 * Converts between the filter's controls and its stored fields in both directions: checked boxes
 * become OR-ed flags, and typed numbers or dates pass through the shared edit checks before they
 * reach the caller's variable.
 */
#include "appeals/register/ComplExtendedFilterConditions.h"

#include "appeals/register/Cefsr.h"
#include "framework/forms/Dbecontrolssvc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVariant>

namespace rz::complfilter {

void ShowBits(const TBitBoxes& boxes, std::int32_t value)
{
    for (const auto& [box, flag] : boxes)
        box->setChecked((value & flag) != 0);
}

std::int32_t ReadBits(const TBitBoxes& boxes)
{
    std::int32_t value = 0;
    for (const auto& [box, flag] : boxes)
        if (box->isChecked())
            value |= flag;
    return value;
}

int BoxTag(const QObject* box) { return box->property("Tag").toInt(); }

TBitBoxes TagBitBoxes(const QList<QCheckBox*>& boxes)
{
    TBitBoxes result;
    // Masking keeps the shift within 0 to 31; a box without a Tag property reads as 0 and so gets
    // flag 1.
    for (QCheckBox* box : boxes)
        result.append({box, std::int32_t(1) << (BoxTag(box) & 0x1F)});
    return result;
}

void ShowExpiredDays(QLineEdit* edit, std::int32_t days)
{
    edit->setText(days < 1 ? QString() : QString::number(days));
}

bool CheckExpiredDays(QWidget* owner, QLineEdit* edit, std::int32_t& value)
{
    // The local keeps a refused number out of the caller's field, which then gets 0; a typed 0
    // fails too, since the minimum is exclusive.
    int days = 0;
    const bool passed = CheckIntegerEdit(owner, edit, QString(), &days, TAllowEmpty::Yes, nullptr,
                                         TIntegerLimits{.CheckMin = true,
                                                        .MinValue = 0,
                                                        .MinInclusive = false,
                                                        .MinMessage = Cefsr::_strCQFilterEM1});
    value = passed ? days : 0;
    return passed;
}

bool CheckTermDate(QWidget* owner, QLineEdit* edit, TDateTime& date)
{
    return CheckDateEdit(owner, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

} // namespace rz::complfilter
