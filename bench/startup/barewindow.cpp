// bench_barewindow TITLE: an empty QMainWindow of the main window's size, titled TITLE, shown as
// zembrax shows its main window. The floor that startup.py measures the program against.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.resize(716, 587);
    window.show();
    return QApplication::exec();
}
