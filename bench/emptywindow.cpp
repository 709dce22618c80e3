// The floor of bench/startup.sh: a Qt program that only shows an empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("kk empty window"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
