#pragma once
// A file system that passes every operation on to another one. Test doubles
// derive from it and override only the operations they change (for example
// `create`, to fail the next save or count the files written).

#include "platform/system/FileSystem.h"

namespace tw {

class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& inner = FileSystem::posix()) : inner_(inner) {}

    FileKind kind(const std::string& path) override { return inner_.kind(path); }
    FileResult create(const std::string& path, Handle& handle) override { return inner_.create(path, handle); }
    FileResult write(Handle handle, std::span<const std::uint8_t> bytes) override {
        return inner_.write(handle, bytes);
    }
    FileResult sync(Handle handle) override { return inner_.sync(handle); }
    FileResult close(Handle handle) override { return inner_.close(handle); }
    FileResult syncDirectory(const std::string& directory) override { return inner_.syncDirectory(directory); }
    FileResult rename(const std::string& from, const std::string& to) override { return inner_.rename(from, to); }
    FileResult remove(const std::string& path) override { return inner_.remove(path); }
    FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) override {
        return inner_.read(path, bytes, maxBytes);
    }

private:
    FileSystem& inner_;
};

}  // namespace tw
