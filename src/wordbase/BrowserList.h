#pragma once
// The browser's list Grid1: one row per unit of GridItems, drawn from the word base (the
// recording, kind and level icons, the foreign text, then the Polish side in italics), never
// from cell texts, so 27,000 rows cost nothing until they are seen.
#include <QAbstractListModel>
#include <QListView>

#include <vector>

class BrowserListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setItems(const std::vector<int> *items);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    int itemAt(int row) const;

private:
    const std::vector<int> *m_items = nullptr;
};

class TBrowserGrid : public QListView
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 22;
    explicit TBrowserGrid(QWidget *parent = nullptr);
    BrowserListModel *listModel() const { return m_model; }
    // The units of the selected rows, in list order.
    QList<int> selectedUnits() const;
    // The unit of the current row while that row is chosen (selected); 0 otherwise.
    int currentUnit() const;

private:
    BrowserListModel *m_model;
};
