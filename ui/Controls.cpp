// SPDX-License-Identifier: MIT
#include "ui/Controls.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace ui {

// The canvas takes no keyboard focus, so Tab passes over it.
Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // A canvas shows its picture and reacts to nothing; clicks go to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Only the pointer is kept, and the pixmap is drawn from it on every paint. It must therefore
// outlive the canvas or be replaced first; update() schedules the repaint.
void Canvas::setBackdrop(const QPixmap* picture) {
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    // A null pointer or null pixmap paints nothing. Otherwise the picture is drawn unscaled at 0,0
    // and clipped to the widget.
    if (m_backdrop != nullptr && !m_backdrop->isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, *m_backdrop);
    }
}

// The thickness is raised to at least 1, so zero or negative gives a one-pixel line. For example,
// a diagonal from (10,20) to (40,60) of thickness 3 has dx 30 and dy 40, so the widget is 33 by 43
// at (10,20). A vertical one from (5,0) to (5,100) of thickness 2 is 2 by 100.
Line::Line(QPoint from, QPoint to, int thickness, QRgb colour, QWidget* parent)
    : QWidget(parent),
      m_from(from),
      m_to(to),
      m_thickness(std::max(thickness, 1)),
      m_colour(colour) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The thickness lies below and right of the end points: a rule from x 0 to x 530 at y 73 of
    // thickness 2 covers columns 0 to 529 of rows 73 and 74.
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int width = dx == 0 ? m_thickness : dx + (dy == 0 ? 0 : m_thickness);
    const int height = dy == 0 ? m_thickness : dy + (dx == 0 ? 0 : m_thickness);
    setGeometry(std::min(from.x(), to.x()), std::min(from.y(), to.y()), width, height);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The end points are in parent coordinates; subtracting pos() puts them in the widget's own.
    const QPoint a = m_from - pos();
    const QPoint b = m_to - pos();
    // A horizontal or vertical rule is exactly the widget's box, so a solid, unantialiased fill
    // gives pixel-exact edges.
    if (a.y() == b.y() || a.x() == b.x()) {
        painter.fillRect(rect(), QColor(m_colour));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so both ends shift by half the thickness (1.5 for 3) to keep
    // the stroke inside a box that grows below and right.
    const QPointF half(m_thickness / 2.0, m_thickness / 2.0);
    painter.setPen(QPen(QColor(m_colour), m_thickness));
    painter.drawLine(QPointF(a) + half, QPointF(b) + half);
}

// The colours stay 0, black, until setColours is called.
Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Rectangle::setColours(QRgb topLeft, QRgb bottomRight) {
    m_topLeft = topLeft;
    m_bottomRight = bottomRight;
    update();
}

// White first, then the top row and left column in one colour, then the bottom row and right
// column in the other. The later fills win at the top-right and bottom-left corner pixels.
void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 0, w, 1), QColor(m_topLeft));
    painter.fillRect(QRect(0, 0, 1, h), QColor(m_topLeft));
    painter.fillRect(QRect(0, h - 1, w, 1), QColor(m_bottomRight));
    painter.fillRect(QRect(w - 1, 0, 1, h), QColor(m_bottomRight));
}

// Rows of two texts in a plain vector: appending is cheap, and the view asks only for the rows it
// shows.
class ListBox::Model : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table is flat: only the invisible root has rows, and any valid parent has none.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        return m_rows[index.row()][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= kColumns) {
            return {};
        }
        return m_headings[section];
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Clearing an empty list sends no reset. shrink_to_fit gives back the storage after a long
    // list, and one reset drops every row from the view at once.
    void clear() {
        if (m_rows.empty()) {
            return;
        }
        beginResetModel();
        m_rows.clear();
        m_rows.shrink_to_fit();
        endResetModel();
    }
    // The rows are announced as one range: with 3 rows held and 2 appended, rows 3 to 4 are
    // inserted. Empty input returns early, since it would give last = first - 1.
    void append(std::vector<Row>&& rows) {
        if (rows.empty()) {
            return;
        }
        const int first = static_cast<int>(m_rows.size());
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
        endInsertRows();
    }
    // setCell and cell go through this check, so out-of-range positions are ignored or give an
    // empty QString.
    bool contains(int row, int column) const {
        return row >= 0 && row < static_cast<int>(m_rows.size()) && column >= 0 &&
               column < kColumns;
    }
    void setCell(int row, int column, const QString& text) {
        // Setting the same text emits no dataChanged and so causes no repaint.
        if (!contains(row, column) || m_rows[row][column] == text) {
            return;
        }
        m_rows[row][column] = text;
        const QModelIndex changed = index(row, column);
        Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
    }
    QString cell(int row, int column) const {
        return contains(row, column) ? m_rows[row][column] : QString();
    }
    // An out-of-range column is ignored; headerDataChanged repaints just that section.
    void setHeading(int column, const QString& text) {
        if (column < 0 || column >= kColumns) {
            return;
        }
        m_headings[column] = text;
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    }
    QString heading(int column) const {
        return column >= 0 && column < kColumns ? m_headings[column] : QString();
    }

  private:
    std::vector<Row> m_rows;
    std::array<QString, kColumns> m_headings;
};

// The model is a child of the view, so it is deleted with it.
ListBox::ListBox(QWidget* parent) : QTableView(parent), m_model(new Model(this)) {
    setModel(m_model);
    // One whole row is selected at a time, and cells cannot be edited.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control; it would otherwise walk the cells and never leave.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false);  // only the line between the columns, drawn in paintEvent
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Every row has the same height; a fixed size keeps the header from measuring rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Both columns share the width equally and the headers do not react to clicks, so the
    // horizontal scroll bar is never needed.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ListBox::deleteAllRows() {
    m_model->clear();
}

// A single row goes through the same one-range insertion as addRows.
void ListBox::addRow(const QString& firstCell) {
    std::vector<Row> rows;
    rows.push_back({firstCell, QString()});
    m_model->append(std::move(rows));
}

// The rows are taken by value and moved, so a temporary vector is not copied.
void ListBox::addRows(std::vector<Row> rows) {
    m_model->append(std::move(rows));
}

int ListBox::lastIndex() const {
    return m_model->rowCount() - 1;
}

int ListBox::rowCount() const {
    return m_model->rowCount();
}

void ListBox::setCell(int row, int column, const QString& text) {
    m_model->setCell(row, column, text);
}

QString ListBox::cell(int row, int column) const {
    return m_model->cell(row, column);
}

void ListBox::setHeading(int column, const QString& text) {
    m_model->setHeading(column, text);
}

QString ListBox::heading(int column) const {
    return m_model->heading(column);
}

// The row height is the font's text height plus 4 pixels. It is set again on each font change
// because the sections are Fixed and do not measure rows.
void ListBox::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    }
}

void ListBox::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The vertical grid line between the two columns.
    QPainter painter(viewport());
    // The second column's viewport position minus 1 is the last pixel of the first column. With
    // two stretched columns in a 300-pixel viewport, that is 149; a negative x draws nothing.
    if (const int x = columnViewportPosition(1) - 1; x >= 0) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(x, 0, x, viewport()->height());
    }
    // The style marks focus only on a current row; an empty list would show none.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The frame is inset by one pixel so the 2-pixel pen stays inside the viewport.
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

// The whole viewport is repainted so the focus frame from paintEvent appears as soon as focus
// arrives.
void ListBox::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
}

// The same repaint removes the frame when focus leaves.
void ListBox::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace ui
