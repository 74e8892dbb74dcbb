/*
 * Records the digests that a game's save goes through in memory shared across fork, so that the
 * parent can read them after the child is killed.
 */
#include "kills/journal.hpp"

#include <chrono>

#include <sys/mman.h>

namespace lumaloo {

double MachineSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

size_t DigestOf(PreferenceMap values) {
    values.erase("systime");
    return std::hash<std::string>()(WritePreferenceFile(values));
}

std::shared_ptr<Journal> Journal::MakeShared() {
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {new (memory) Journal, [](Journal* journal) { munmap(journal, sizeof(Journal)); }};
}

void Journal::Note(double gameSeconds, const PreferenceMap& values) {
    const size_t digest = DigestOf(values);
    // Only the newest entry is compared, so a save that changes and then changes back makes three
    // entries.
    if (count_ > 0 && Entries().back().digest == digest) return;
    // The entry counts only once it is whole.
    entries_.at(count_) = {{gameSeconds, MachineSeconds()}, digest};
    ++count_;
}

}  // namespace lumaloo
