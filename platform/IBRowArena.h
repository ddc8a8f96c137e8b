#pragma once
// The memory of a buffered query's rows: rows are placed one after another in fixed blocks
// that never move, so a row stays where it was stored. Blocks of closed queries go back to a
// small shared pool (at most 32 MB) and serve the next query: memory the process has touched
// already costs nothing to fill again, while fresh memory costs a page fault per page.
#include <cstddef>
#include <vector>

namespace ibx {

class RowArena {
public:
    RowArena() = default;
    ~RowArena() { Clear(); }
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;

    // Room for size bytes, aligned to 8.
    unsigned char* Allocate(size_t size);
    // Gives every block back; the rows are gone.
    void Clear();

private:
    struct Block {
        unsigned char* data;
        size_t size;
    };
    std::vector<Block> blocks_;
    size_t used_ = 0;   // in the last block
};

}
