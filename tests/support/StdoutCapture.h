#pragma once

#include <string>

// Collects what the game prints on standard output (C stdio included) between construction and take().
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Stops capturing and returns everything printed since construction.
    std::string take();

private:
    int savedStdout = -1;
    int captureFile = -1;
};
