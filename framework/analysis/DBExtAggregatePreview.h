#pragma once
// Where the data-analysis preview window keeps its window state: two settings keys, set once at
// start-up after the connection, one to read from and one to write to.
#include <QString>

void SetAggregatePreviewLoadPath(const QString& path);
void SetAggregatePreviewSavePath(const QString& path);
QString AggregatePreviewLoadPath();
QString AggregatePreviewSavePath();
