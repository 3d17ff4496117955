// Pieces shared by the company's windows: the list with 15-pixel rows and a coloured bar behind
// the selected row, and a text drawn with a one-pixel shadow.
#pragma once

#include <QColor>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>

#include "widgets/column_list.h"

namespace hk {

class CompanyList : public SteadyList {
 public:
  CompanyList(const QStringList& headers, QColor bar, QWidget* parent = nullptr);
  // A row; a disabled row is drawn light grey and cannot be selected.
  void AddRow(const QStringList& cells, bool enabled = true);
  // Columns as wide as their texts, the list as wide as its columns and `rows` rows high, so that
  // nothing is cut off and no horizontal scroll bar appears.
  void FitTo(int rows);
  bool RowEnabled(int row) const;

  static constexpr int kRowHeight = 15;
};

// Wrapped text with a one-pixel shadow below and to the right.
class ShadowText : public QWidget {
 public:
  explicit ShadowText(QWidget* parent = nullptr);
  void SetText(const QString& text);
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
};

}  // namespace hk
