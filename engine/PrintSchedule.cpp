/*
 * Decides per step whether a row is recorded: every step with AutoPrint and no adaptive bed step,
 * always at the total time, otherwise once the next print time is reached.
 */
#include "engine/PrintSchedule.h"

PrintSchedule::PrintSchedule(bool autoPrint, int adaptiveSed, float printIntervalDays, double totalTimeDays)
    : everyStep_(autoPrint && adaptiveSed == 0), intervalDays_(printIntervalDays), totalTimeDays_(totalTimeDays)
{
}

bool PrintSchedule::PrintAt(double timeDays)
{
    if (everyStep_ || timeDays >= totalTimeDays_)
        return true;
    // nextPrintDays_ starts at 0, so the first step always prints.
    if (timeDays < nextPrintDays_)
        return false;
    // An overshot print time restarts the interval from the time actually reached.
    if (timeDays == nextPrintDays_)
        nextPrintDays_ = nextPrintDays_ + intervalDays_;
    else
        nextPrintDays_ = static_cast<float>(timeDays) + intervalDays_;
    return true;
}
