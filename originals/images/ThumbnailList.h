#pragma once
// The list of a document's page thumbnails beside the image viewer's page: pictures alone, one
// column, each item carrying the thumbnail id of its page.
#include <QListWidget>

class TThumbnailList : public QListWidget {
public:
    explicit TThumbnailList(QWidget* parent = nullptr);

    // Appends a thumbnail with the page's thumbnail id and returns its item.
    QListWidgetItem* Add(const QIcon& icon, int id);
    // The thumbnail id at a row, or -1 past the list.
    int IdAt(int row) const;
    // The row of a thumbnail id, or -1 when none has it.
    int RowOf(int id) const;
    // Moves the current thumbnail by one row up (-1) or down (+1) and keeps it current; false
    // when it stands at that end of the list or none is current.
    bool MoveCurrent(int by);
};
