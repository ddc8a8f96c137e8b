/*
 * Holds two process-wide strings behind setters and getters; each reads as empty until its setter
 * runs.
 */
#include "framework/analysis/DBExtAggregatePreview.h"

namespace {
QString loadPath;
QString savePath;
} // namespace

void SetAggregatePreviewLoadPath(const QString& path) { loadPath = path; }
void SetAggregatePreviewSavePath(const QString& path) { savePath = path; }
QString AggregatePreviewLoadPath() { return loadPath; }
QString AggregatePreviewSavePath() { return savePath; }
