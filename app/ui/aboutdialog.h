// "O programie": the program's name, logo, version, the day it was built from and its credits.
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
