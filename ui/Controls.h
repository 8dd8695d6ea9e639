// SPDX-License-Identifier: MIT
// The control kinds that Qt has no direct equivalent for.
#pragma once

#include <QRgb>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <array>
#include <vector>

class QPixmap;

namespace ui {

// Shows a picture as its backdrop, scaled to nothing: the picture is drawn at the top left.
class Canvas : public QWidget {
    Q_OBJECT
  public:
    explicit Canvas(QWidget* parent = nullptr);
    void setBackdrop(const QPixmap* picture);  // nullptr: blank
    const QPixmap* backdrop() const { return m_backdrop; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const QPixmap* m_backdrop = nullptr;
};

// A straight line of a colour and thickness, in window coordinates.
class Line : public QWidget {
    Q_OBJECT
  public:
    Line(QPoint from, QPoint to, int thickness, QRgb colour, QWidget* parent = nullptr);
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPoint m_from, m_to;
    int m_thickness;
    QRgb m_colour;
};

// A white rectangle whose top and left edges take one colour, bottom and right another.
class Rectangle : public QWidget {
    Q_OBJECT
  public:
    explicit Rectangle(QWidget* parent = nullptr);
    void setColours(QRgb topLeft, QRgb bottomRight);
    QRgb topLeftColour() const { return m_topLeft; }
    QRgb bottomRightColour() const { return m_bottomRight; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QRgb m_topLeft = 0, m_bottomRight = 0;
};

// A two-column list with a heading row; rows hold texts. Cheap for 100 000 rows.
class ListBox : public QTableView {
    Q_OBJECT
  public:
    static constexpr int kColumns = 2;
    using Row = std::array<QString, kColumns>;

    explicit ListBox(QWidget* parent = nullptr);
    void deleteAllRows();
    void addRow(const QString& firstCell);  // the other cell empty
    void addRows(std::vector<Row> rows);    // many rows at once, both cells given
    int lastIndex() const;                  // index of the last row, -1 when empty
    int rowCount() const;
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    void setHeading(int column, const QString& text);
    QString heading(int column) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class Model;
    Model* m_model;
};

}  // namespace ui
