#include "tasks/card/Scheduleparamsdata.h"

#include "tasks/card/Cardesr.h"

TScheduleParamsData::TScheduleParamsData()
{
    Clear();
}

// The defaults that depend on the clock and the interface language are read here, not in the
// members' initialisers, so that the template's Clear (which copies a new object) is not used.
void TScheduleParamsData::Clear()
{
    ScheduleParams = 0;
    StartDate = Now();
    StopDate = 0;
    AllowedTypes = 0xFFFFFFFFu;
    AllowEmptyStop = true;
    UseStartTime = true;
    UseStop = false;
    UseStopTime = true;
    StartDateCaption = Cesr::_strExecutionStartLabel;
    StartTimeCaption = Cesr::_strExecutionTimeLabel;
    StopCaption = Cesr::_strExecutionStopLabel;
    TBaseIdData::Clear();
}
