#pragma once

#include <QString>

/// Claims a folder for this process. The system holds the claim, and drops it however the process
/// ends. Unlike a lock file, it needs nothing written and can never be left behind.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// Another has the claim. A folder that cannot be locked at all is not taken.
    bool isTaken() const { return taken; }

private:
    int descriptor = -1;
    bool taken = false;
};
