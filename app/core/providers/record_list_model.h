#pragma once

// A list model over records of type T, for QML list views. Replacing the
// list removes rows precisely when the new list is the old one with some
// rows gone (a deletion), updating the rows that changed; anything else
// resets the model.

#include <QAbstractListModel>
#include <QList>

namespace orvane::app {

template <typename T> class RecordListModel : public QAbstractListModel {
  public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    const QList<T>& records() const { return m_records; }

    void replace(const QList<T>& next) {
        if (next == m_records) return;
        if (!isShrunkFrom(next)) {
            beginResetModel();
            m_records = next;
            modelWasReset();
            endResetModel();
            return;
        }
        removeRowsMissingFrom(next);
        for (int row = 0; row < int(next.size()); ++row) {
            if (m_records[row] == next[row]) continue;
            m_records[row] = next[row];
            rowWasChanged(row);
            emit dataChanged(index(row), index(row));
        }
    }

  protected:
    explicit RecordListModel(QObject* parent) : QAbstractListModel(parent) {}

    // The identity of a record across replacements.
    virtual QString keyOf(const T& record) const = 0;
    virtual void modelWasReset() {}
    virtual void rowsWereRemoved(int /*first*/, int /*last*/) {}
    virtual void rowWasChanged(int /*row*/) {}

    QList<T> m_records;

  private:
    bool isShrunkFrom(const QList<T>& next) const {
        qsizetype at = 0;
        for (const T& record : next) {
            while (at < m_records.size() && keyOf(m_records[at]) != keyOf(record))
                ++at;
            if (at == m_records.size()) return false;
            ++at;
        }
        return true;
    }

    // Removes from the bottom up, one run of missing rows at a time.
    void removeRowsMissingFrom(const QList<T>& next) {
        QSet<QString> kept;
        for (const T& record : next)
            kept.insert(keyOf(record));
        for (int last = int(m_records.size()) - 1; last >= 0; --last) {
            if (kept.contains(keyOf(m_records[last]))) continue;
            int first = last;
            while (first > 0 && !kept.contains(keyOf(m_records[first - 1])))
                --first;
            beginRemoveRows({}, first, last);
            m_records.remove(first, last - first + 1);
            rowsWereRemoved(first, last);
            endRemoveRows();
            last = first;
        }
    }
};

} // namespace orvane::app
