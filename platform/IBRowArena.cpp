#include "platform/IBRowArena.h"

#include <mutex>

namespace ibx {
namespace {

constexpr size_t kBlockSize = size_t(256) << 10;
constexpr size_t kPoolBlocks = 128;

std::mutex poolMutex;
// Kept for the life of the process and never destroyed, so that the pooled blocks stay
// reachable (a destroyed pool would leave them to the leak check at exit).
std::vector<unsigned char*>& pool()
{
    static auto* blocks = new std::vector<unsigned char*>;
    return *blocks;
}

unsigned char* takeBlock()
{
    {
        std::lock_guard lock(poolMutex);
        if (!pool().empty()) {
            unsigned char* p = pool().back();
            pool().pop_back();
            return p;
        }
    }
    return new unsigned char[kBlockSize];
}

void returnBlock(unsigned char* p)
{
    {
        std::lock_guard lock(poolMutex);
        if (pool().size() < kPoolBlocks) {
            pool().push_back(p);
            return;
        }
    }
    delete[] p;
}

}

unsigned char* RowArena::Allocate(size_t size)
{
    size = (size + 7) / 8 * 8;
    if (blocks_.empty() || blocks_.back().size - used_ < size) {
        if (size > kBlockSize) {
            // A row larger than a block gets one of its own, not pooled; the current block
            // stays in use after it.
            Block big{new unsigned char[size], size};
            if (blocks_.empty()) {
                blocks_.push_back(big);
                used_ = size;
            } else {
                blocks_.insert(blocks_.end() - 1, big);
            }
            return big.data;
        }
        blocks_.push_back({takeBlock(), kBlockSize});
        used_ = 0;
    }
    unsigned char* p = blocks_.back().data + used_;
    used_ += size;
    return p;
}

void RowArena::Clear()
{
    for (const Block& b : blocks_) {
        if (b.size == kBlockSize)
            returnBlock(b.data);
        else
            delete[] b.data;
    }
    blocks_.clear();
    used_ = 0;
}

}
