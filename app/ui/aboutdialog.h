// "O programie": the program's name, logo and version.
#pragma once

#include <QDialog>

namespace zembrax {

class AboutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

} // namespace zembrax
