// "Kategorie wyszukiwania": one check box per category. It lives for the whole run and holds the
// category filter the search reads for every result line; a change applies to lines that arrive
// afterwards.
#pragma once

#include "searchfilters.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace zembrax {

class SearchCategoriesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchCategoriesDialog)

public:
    SearchCategoriesDialog(SearchFilters &filters, QWidget *parent = nullptr);

    void showValues();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void store();
    void tickAll(bool ticked);

    SearchFilters &m_filters;
    std::array<QCheckBox *, kCategoryCount> m_boxes{};
    QPushButton *m_close;
    QPushButton *m_selectAll;
    QPushButton *m_selectNone;
};

} // namespace zembrax
