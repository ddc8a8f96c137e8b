/*
 * Runs one Acquire on a thread of its own while the waiting thread polls Finished and Percent. The
 * worker stores the image, the outcome and the error first and sets finished_ last, so Result and
 * Error read them only once Finished is true.
 */
#include "platform/scanning/SheetReader.h"

#include <algorithm>

namespace scanning {

TSheetReader::TSheetReader(TScanSource& source) : source_(source)
{
    thread_ = std::thread([this] {
        acquired_ = source_.Acquire(image_, &state_);
        error_ = source_.Error();
        finished_.store(true, std::memory_order_release);
    });
}

TSheetReader::~TSheetReader()
{
    if (!Finished())
        Stop();
    thread_.join();
}

int TSheetReader::Percent() const
{
    const std::int64_t size = state_.Size.load();
    if (size <= 0)
        return 0;
    return int(std::min<std::int64_t>(100, state_.Read.load() * 100 / size));
}

void TSheetReader::Stop()
{
    // The exchange lets only the first Stop reach Cancel, and none does once the reading has
    // finished.
    if (state_.Stop.exchange(true) || Finished())
        return;
    source_.Cancel();
}

bool TSheetReader::Result(TScannedImage& image) const
{
    if (!Finished() || !acquired_ || Stopped())
        return false;
    image = image_;
    return true;
}

QString TSheetReader::Error() const
{
    return Finished() && !Stopped() ? error_ : QString();
}

} // namespace scanning
