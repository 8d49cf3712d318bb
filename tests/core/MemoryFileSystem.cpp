/*
 * File operations go through begin(), which numbers them and may throw or hand back a planned
 * error. Paths lead to inode numbers through two tables, one as the program sees it and one as the
 * disk holds it, while an inode keeps cached bytes, durable bytes and the writes between them.
 * sync() settles content and syncDirectory() settles names, so a new file needs both to be certain
 * of surviving. powerCut() picks a fate for what is still pending and then makes both sides equal.
 */
#include "MemoryFileSystem.h"

#include <algorithm>
#include <cerrno>

using tw::FileResult;

// Numbering restarts because an operation's index is the length of this list. Plans are dropped
// too, so crashAt() and failAt() must be called after mark(), not before.
void MemoryFileSystem::mark() {
    operations_.clear();
    crashIndex_.reset();
    failures_.clear();
}

void MemoryFileSystem::crashAt(std::size_t index, std::size_t bytesWritten) {
    crashIndex_ = index;
    crashBytes_ = bytesWritten;
}

void MemoryFileSystem::failAt(std::size_t index, int errorNumber) { failures_[index] = errorNumber; }

// The index is taken before the push, so the first operation after mark() is number 0. An
// operation stays in the list even when it fails or crashes, which keeps later numbers stable.
std::optional<FileResult> MemoryFileSystem::begin(Operation operation) {
    const std::size_t index = operations_.size();
    operations_.push_back(std::move(operation));
    // A write is let through here at its crash point, because write() must first put the leading
    // bytes into the cache and then throws by itself.
    if (crashIndex_ == index && operations_.back().kind != "write") throw SimulatedCrash{};
    const auto failure = failures_.find(index);
    if (failure == failures_.end()) return std::nullopt;
    return FileResult::fromErrno(failure->second);
}

std::string MemoryFileSystem::pathOf(Handle handle) const {
    const auto opened = open_.find(handle);
    return opened == open_.end() ? "" : opened->second.path;
}

void MemoryFileSystem::putFile(const std::string& path, const Bytes& bytes) {
    // A new inode is used even when the path exists, so a handle opened on the old file keeps its
    // old content.
    const int inode = nextInode_++;
    inodes_[inode] = {bytes, bytes, {}};
    names_[path] = durableNames_[path] = inode;
    forgetUnnamedInodes();
}

std::optional<MemoryFileSystem::Bytes> MemoryFileSystem::file(const std::string& path) const {
    const auto found = names_.find(path);
    if (found == names_.end()) return std::nullopt;
    return inodes_.at(found->second).cached;
}

tw::FileKind MemoryFileSystem::kind(const std::string& path) {
    // The result is ignored because a FileKind cannot carry an error: a planned failure has no
    // effect here, but a planned crash still throws.
    begin({"kind", path});
    return names_.contains(path) ? tw::FileKind::Regular : tw::FileKind::Missing;
}

FileResult MemoryFileSystem::create(const std::string& path, Handle& handle) {
    if (auto failure = begin({"create", path})) return *failure;
    if (!directories_.contains(tw::parentDirectory(path))) return FileResult::fromErrno(ENOENT);
    if (names_.contains(path)) return FileResult::fromErrno(EEXIST);
    const int inode = nextInode_++;
    inodes_[inode] = {};
    names_[path] = inode;
    // Only the visible table has the name so far. The queued Link reaches the durable table
    // through syncDirectory() on the parent, or by chance at a power cut.
    pendingNames_.push_back({NameChangeKind::Link, path, {}, inode});
    handle = nextHandle_++;
    open_[handle] = {inode, path};
    return {};
}

FileResult MemoryFileSystem::write(Handle handle, std::span<const std::uint8_t> bytes) {
    // This must be worked out before begin(), which appends the operation and so moves the count
    // past this write's index.
    const bool crashes = crashIndex_ == operations_.size();
    if (auto failure = begin({"write", pathOf(handle), bytes.size()})) return *failure;
    const auto opened = open_.find(handle);
    if (opened == open_.end()) return FileResult::fromErrno(EBADF);
    // The planned byte count is capped at the size of the write: crashAt(5, 100) on a 10-byte
    // write caches all 10 bytes and then crashes.
    if (crashes) bytes = bytes.first(std::min(crashBytes_, bytes.size()));
    OpenFile& file = opened->second;
    const ContentChange change{false, file.position, Bytes(bytes.begin(), bytes.end())};
    Inode& inode = inodes_[file.inode];
    apply(inode.cached, change);
    inode.pending.push_back(change);
    file.position += bytes.size();
    if (crashes) throw SimulatedCrash{};
    return {};
}

FileResult MemoryFileSystem::sync(Handle handle) {
    if (auto failure = begin({"sync", pathOf(handle)})) return *failure;
    const auto opened = open_.find(handle);
    if (opened == open_.end()) return FileResult::fromErrno(EBADF);
    Inode& inode = inodes_[opened->second.inode];
    // The cache already contains the pending changes, so copying it whole covers them. Clearing
    // the list keeps a later power cut from dropping or garbling data that was synced.
    inode.durable = inode.cached;
    inode.pending.clear();
    return {};
}

FileResult MemoryFileSystem::close(Handle handle) {
    if (auto failure = begin({"close", pathOf(handle)})) return *failure;
    // Closing does not sync: the inode keeps its pending writes, and they can still be lost.
    return open_.erase(handle) == 1 ? FileResult{} : FileResult::fromErrno(EBADF);
}

FileResult MemoryFileSystem::syncDirectory(const std::string& directory) {
    if (auto failure = begin({"syncDirectory", directory})) return *failure;
    if (!directories_.contains(directory)) return FileResult::fromErrno(ENOENT);
    // The predicate also does the work: a change it applies to the durable table is removed from
    // the queue. A rename is matched by the directory of its old name.
    std::erase_if(pendingNames_, [&](const NameChange& change) {
        if (tw::parentDirectory(change.path) != directory) return false;
        apply(durableNames_, change);
        return true;
    });
    forgetUnnamedInodes();
    return {};
}

FileResult MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (auto failure = begin({"rename", from + " -> " + to})) return *failure;
    const NameChange change{NameChangeKind::Rename, from, to, 0};
    if (!names_.contains(from)) return FileResult::fromErrno(ENOENT);
    apply(names_, change);
    pendingNames_.push_back(change);
    return {};
}

FileResult MemoryFileSystem::remove(const std::string& path) {
    if (auto failure = begin({"remove", path})) return *failure;
    if (!names_.contains(path)) return FileResult::fromErrno(ENOENT);
    const NameChange change{NameChangeKind::Unlink, path, {}, 0};
    // The durable table may still hold the name, so the inode and its content stay until the
    // removal is durable and nothing else refers to them.
    apply(names_, change);
    pendingNames_.push_back(change);
    return {};
}

FileResult MemoryFileSystem::read(const std::string& path, Bytes& bytes, std::size_t maxBytes) {
    if (auto failure = begin({"read", path})) return *failure;
    const auto found = names_.find(path);
    if (found == names_.end()) return FileResult::fromErrno(ENOENT);
    const Bytes& content = inodes_.at(found->second).cached;
    if (content.size() > maxBytes) return FileResult::fromErrno(EFBIG);
    bytes = content;
    return {};
}

void MemoryFileSystem::powerCut(std::mt19937& random) {
    // Content and names are settled independently, so a surviving rename can lead to a file whose
    // unsynced content was lost or garbled.
    for (auto& [number, inode] : inodes_) survive(inode, random);
    std::map<std::string, int> names = durableNames_;
    // Surviving changes are replayed in their original order on the durable names. If a file's
    // Link is dropped, a later rename of it finds no source and does nothing.
    for (const NameChange& change : pendingNames_)
        if (random() % 2 == 0) apply(names, change);
    names_ = durableNames_ = names;
    pendingNames_.clear();
    open_.clear();
    crashIndex_.reset();
    failures_.clear();
    forgetUnnamedInodes();
}

void MemoryFileSystem::survive(Inode& inode, std::mt19937& random) {
    Bytes content = inode.durable;
    // The change is copied because the garbage case overwrites its data. Later writes keep their
    // offsets when an earlier one is dropped: with nothing durable, losing bytes 0 to 3 and
    // keeping 4 to 7 gives 8 bytes, the first four zero.
    for (ContentChange change : inode.pending) {
        switch (random() % 3) {
            case 0: apply(content, change); break;  // written
            case 1: break;                          // dropped
            default:                                // garbage in its place
                for (std::uint8_t& byte : change.data) byte = std::uint8_t(random());
                apply(content, change);
        }
    }
    inode.durable = inode.cached = content;
    inode.pending.clear();
}

void MemoryFileSystem::apply(Bytes& content, const ContentChange& change) {
    if (change.truncate) {
        content.clear();
        return;
    }
    // Content only grows here, and the gap is filled with zeros. Writing 2 bytes at offset 1 of a
    // 10-byte file leaves its size at 10.
    if (content.size() < change.offset + change.data.size()) content.resize(change.offset + change.data.size());
    std::copy(change.data.begin(), change.data.end(), content.begin() + std::ptrdiff_t(change.offset));
}

void MemoryFileSystem::apply(std::map<std::string, int>& names, const NameChange& change) {
    switch (change.kind) {
        case NameChangeKind::Link: names[change.path] = change.inode; break;
        case NameChangeKind::Unlink: names.erase(change.path); break;
        case NameChangeKind::Rename: {
            const auto found = names.find(change.path);
            if (found == names.end()) break;
            // The number is copied first because erasing the entry invalidates the iterator.
            // Erasing before assigning also lets a rename onto the same name keep the file.
            const int inode = found->second;
            names.erase(found);
            names[change.target] = inode;
        }
    }
}

void MemoryFileSystem::forgetUnnamedInodes() {
    std::set<int> named;
    for (const auto& [path, inode] : names_) named.insert(inode);
    for (const auto& [path, inode] : durableNames_) named.insert(inode);
    // Unlink and Rename changes carry inode 0, which matches no file because numbering starts at
    // 1. A Link keeps its inode alive because a power cut may still bring the name back.
    for (const NameChange& change : pendingNames_) named.insert(change.inode);
    for (const auto& [handle, file] : open_) named.insert(file.inode);
    std::erase_if(inodes_, [&](const auto& entry) { return !named.contains(entry.first); });
}
