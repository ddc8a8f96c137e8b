#include "shell/Reportdialoglaunchers.h"

TCardLauncher<TDBExtForm, const TRegisterCardReportArgs&> ShowRegisterCardReport(TCardShowing::Once);
TCardLauncher<TDBExtForm, const TAddControlCardRepArgs&> ShowAddControlCardReport(TCardShowing::Once);
TCardLauncher<TDBExtForm, QWidget*, const Variant&, TIBDatabase*> ShowComplAnswerNumbering(TCardShowing::Recreated);
TCardLauncher<TDBExtForm, const TAggregatePreviewArgs&> ShowAggregatePreview(TCardShowing::Once);
