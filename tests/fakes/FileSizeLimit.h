#pragma once

#include <sys/resource.h>

#include <csignal>

// Makes every write past a given file size fail, as a full disk would, for
// as long as it lives. Unlike file permissions it also binds a process that
// runs as root, so tests can make a save fail half-way anywhere.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};
