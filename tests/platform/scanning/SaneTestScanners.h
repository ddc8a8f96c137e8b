#pragma once
// The scanner access of a test program reads the configuration next to its sources
// (RZ_SANE_TEST_CONFIG, SANE's test scanners) before anything lists or opens a scanner.
#include <QtGlobal>

namespace scantest {

struct SaneTestScanners {
    SaneTestScanners() { qputenv("SANE_CONFIG_DIR", RZ_SANE_TEST_CONFIG); }
};

inline const SaneTestScanners configured;

}
