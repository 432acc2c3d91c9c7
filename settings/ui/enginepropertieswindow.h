// "Właściwości wyszukiwarki": what a plug-in tells about itself, read-only.
#pragma once

#include <QDialog>

class QLabel;

namespace zembrax {

struct EngineProperties;

class EnginePropertiesWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnginePropertiesWindow)

public:
    EnginePropertiesWindow(const EngineProperties &properties, QWidget *parent = nullptr);
};

// Shows the properties of the plug-in libraryFile modally, or the message naming what the plug-in
// lacks, without waiting for either.
void showEngineProperties(const QString &path, const QString &libraryFile, QWidget *parent);

} // namespace zembrax
