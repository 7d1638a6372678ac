#include "StdoutCapture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    char name[] = "/tmp/korvaxe-stdout-XXXXXX";
    captureFile = mkstemp(name);
    if (captureFile < 0) throw std::runtime_error("cannot create a capture file");
    unlink(name);
    savedStdout = dup(STDOUT_FILENO);
    dup2(captureFile, STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() { take(); }

std::string StdoutCapture::take() {
    if (savedStdout < 0) return {};
    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    savedStdout = -1;
    std::string text;
    char buffer[4096];
    lseek(captureFile, 0, SEEK_SET);
    for (ssize_t n; (n = read(captureFile, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(captureFile);
    captureFile = -1;
    return text;
}
