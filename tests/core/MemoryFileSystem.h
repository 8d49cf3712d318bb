#pragma once
// An in-memory file system that models what a power cut keeps. Every write,
// truncation and name change first lands in a "page cache" (what the program
// sees); fsync makes a file's content durable and a directory fsync makes its
// names durable. At a simulated power cut each operation that was not yet
// durable is, independently, written, dropped or (for data) replaced by
// garbage, and only the result survives. Operations are numbered so a test
// can crash or fail exactly at any one of them, or part-way through a write.

#include "platform/system/FileSystem.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

class MemoryFileSystem : public tw::FileSystem {
public:
    // Thrown at the planned crash point; the program "stops" there.
    struct SimulatedCrash {};

    struct Operation {
        std::string kind;  // kind, create, write, sync, close, syncDirectory, rename, remove, read
        std::string path;
        std::size_t size = 0;  // bytes of a write
    };

    explicit MemoryFileSystem(std::set<std::string> directories = {"/data"}) : directories_(std::move(directories)) {}

    // Numbers the following operations from 0 and forgets earlier plans.
    void mark();
    // Crash when operation number `index` begins;
    // for a write, after its first `bytesWritten` bytes reached the cache.
    void crashAt(std::size_t index, std::size_t bytesWritten = 0);
    // Make operation number `index` fail with the system error `errorNumber`.
    void failAt(std::size_t index, int errorNumber);
    // The power cut: every operation not yet durable meets its fate, open
    // handles are gone, and the durable state is all there is.
    void powerCut(std::mt19937& random);

    // The operations since the last mark().
    const std::vector<Operation>& operations() const { return operations_; }
    // Sets a file's content, durable at once (test setup).
    void putFile(const std::string& path, const Bytes& bytes);
    std::optional<Bytes> file(const std::string& path) const;

    tw::FileKind kind(const std::string& path) override;
    tw::FileResult create(const std::string& path, Handle& handle) override;
    tw::FileResult write(Handle handle, std::span<const std::uint8_t> bytes) override;
    tw::FileResult sync(Handle handle) override;
    tw::FileResult close(Handle handle) override;
    tw::FileResult syncDirectory(const std::string& directory) override;
    tw::FileResult rename(const std::string& from, const std::string& to) override;
    tw::FileResult remove(const std::string& path) override;
    tw::FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) override;

private:
    struct ContentChange {
        bool truncate = false;
        std::size_t offset = 0;
        Bytes data;
    };
    struct Inode {
        Bytes durable;
        Bytes cached;
        std::vector<ContentChange> pending;
    };
    enum class NameChangeKind { Link, Unlink, Rename };
    struct NameChange {
        NameChangeKind kind;
        std::string path;
        std::string target;  // the new name of a rename
        int inode = 0;
    };
    struct OpenFile {
        int inode;
        std::string path;
        std::size_t position = 0;
    };

    // Counts the operation; returns an injected failure, or throws at the crash point.
    std::optional<tw::FileResult> begin(Operation operation);
    std::string pathOf(Handle handle) const;
    static void apply(Bytes& content, const ContentChange& change);
    static void apply(std::map<std::string, int>& names, const NameChange& change);
    void survive(Inode& inode, std::mt19937& random);
    void forgetUnnamedInodes();

    std::set<std::string> directories_;
    std::map<int, Inode> inodes_;
    std::map<std::string, int> names_;         // as the program sees them
    std::map<std::string, int> durableNames_;  // as they are on the disk
    std::vector<NameChange> pendingNames_;
    std::map<Handle, OpenFile> open_;
    int nextInode_ = 1;
    Handle nextHandle_ = 3;

    std::vector<Operation> operations_;
    std::optional<std::size_t> crashIndex_;
    std::size_t crashBytes_ = 0;
    std::map<std::size_t, int> failures_;
};
