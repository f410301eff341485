#pragma once

// Decides after each step whether a result row is recorded. The next print time is kept in
// single precision, as the print interval is.
class PrintSchedule {
public:
    PrintSchedule(bool autoPrint, int adaptiveSed, float printIntervalDays, double totalTimeDays);

    // Called once per step with the time the step reached.
    bool PrintAt(double timeDays);

    float NextPrintTime() const { return nextPrintDays_; }

private:
    bool everyStep_;
    float intervalDays_;
    double totalTimeDays_;
    float nextPrintDays_ = 0.0f;
};
