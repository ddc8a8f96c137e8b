#pragma once
// The reading of one sheet from a loaded scanner on a thread of its own, so that the window that
// waits for it stays live: how far the sheet has come, and a stop that ends it at once. The
// source is not touched by its owner until the reader is finished or destroyed.
#include "platform/scanning/ScanSources.h"

#include <QString>

#include <atomic>
#include <thread>

namespace scanning {

class TSheetReader {
public:
    // Starts the device and the reading.
    explicit TSheetReader(TScanSource& source);
    // Stops what is still being read and waits for the thread.
    ~TSheetReader();
    TSheetReader(const TSheetReader&) = delete;
    TSheetReader& operator=(const TSheetReader&) = delete;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // How much of the sheet has arrived, 0 to 100 (0 until the device tells the sheet's size).
    int Percent() const;
    // The sheet is dropped: the device is told to end the transfer, and the reading ends.
    void Stop();
    bool Stopped() const { return state_.Stop.load(); }

    // Once finished: true with the sheet; false when the device has no more (Error empty), has
    // failed (Error tells why) or the reading was stopped.
    bool Result(TScannedImage& image) const;
    QString Error() const;

private:
    TScanSource& source_;
    TScanSource::TTransferState state_;
    TScannedImage image_;
    bool acquired_ = false;
    QString error_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

} // namespace scanning
