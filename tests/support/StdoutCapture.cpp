// SPDX-License-Identifier: GPL-3.0-or-later
#include "StdoutCapture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

// Points a stream's descriptor at a temporary file and reads that file back in take(), which the
// destructor also calls to restore the stream.
StreamCapture::StreamCapture(int stream) : stream(stream) {
    // Text buffered earlier still goes to the old destination.
    std::fflush(nullptr);
    char name[] = "/tmp/korvaxe-capture-XXXXXX";
    captureFile = mkstemp(name);
    if (captureFile < 0) throw std::runtime_error("cannot create a capture file");
    // The nameless file lives on until its descriptors are closed.
    unlink(name);
    savedStream = dup(stream);
    dup2(captureFile, stream);
}

StreamCapture::~StreamCapture() { take(); }

std::string StreamCapture::take() {
    // Already taken: a second call returns an empty string.
    if (savedStream < 0) return {};
    std::fflush(nullptr);
    dup2(savedStream, stream);
    close(savedStream);
    savedStream = -1;
    std::string text;
    char buffer[4096];
    // Writing left the shared file offset at the end.
    lseek(captureFile, 0, SEEK_SET);
    for (ssize_t n; (n = read(captureFile, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(captureFile);
    captureFile = -1;
    return text;
}

StdoutCapture::StdoutCapture() : StreamCapture(STDOUT_FILENO) {}

StderrCapture::StderrCapture() : StreamCapture(STDERR_FILENO) {}
