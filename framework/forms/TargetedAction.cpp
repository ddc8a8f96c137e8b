/*
 * Both methods look the target up afresh, so Execute runs on the target current at that moment,
 * whatever Update last saw.
 */
#include "framework/forms/TargetedAction.h"

void TTargetedAction::Update()
{
    QObject* target = CurrentTarget();
    if (target && HandlesTarget(target))
        UpdateTarget(target);
    else
        setEnabled(false);
}

bool TTargetedAction::Execute()
{
    QObject* target = CurrentTarget();
    if (!target || !HandlesTarget(target))
        return false;
    ExecuteTarget(target);
    return true;
}
