#pragma once
// The machine's file system without the durability flushes: files are
// written, renamed and read as usual, but fsync of files and directories
// returns at once. A level run saves when it ends; the flush time is the
// disk's, not the simulation's, and on a shared machine it varies by tens of
// milliseconds.

#include "platform/system/FileSystem.h"

namespace tw::bench {

class UnsyncedFiles : public FileSystem {
public:
    FileKind kind(const std::string& path) override;
    FileResult create(const std::string& path, Handle& handle) override;
    FileResult write(Handle handle, std::span<const std::uint8_t> bytes) override;
    FileResult sync(Handle handle) override;
    FileResult close(Handle handle) override;
    FileResult syncDirectory(const std::string& directory) override;
    FileResult rename(const std::string& from, const std::string& to) override;
    FileResult remove(const std::string& path) override;
    FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) override;
};

}  // namespace tw::bench
