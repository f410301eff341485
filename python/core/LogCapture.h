#pragma once

#include <string>
#include <vector>

// Collects what the data and engine libraries log on the calling thread while the capture lives,
// so that no process-wide log target decides where a message of one project goes. Captures
// nest: the innermost one of a thread receives its messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Error-level messages in the order they were logged.
    const std::vector<std::string>& Messages() const { return messages_; }
    void Add(const std::string& message) { messages_.push_back(message); }

private:
    LogCapture* outer_;
    bool threadTargetSet_ = false;
    class wxLog* outerThreadTarget_ = nullptr;
    std::vector<std::string> messages_;
};

// Once, when the module is imported: the log target of the class library's main thread hands
// each message to the capture of the thread that logged it, and failed internal checks of the
// class library are reported on standard error instead of stopping the interpreter.
void InstallLogRouting();
