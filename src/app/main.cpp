// Tarnovel: elastic critical load factors of a straight steel member. The program runs on
// the kit; its windows are Qt's.
#include <QApplication>

#include "kit/kit.h"
#include "kit/qt/qt_presenter.h"
#include "ui/main_program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kit::qt::QtPresenter presenter;
    kit::Kit kit(presenter);
    return tarnovel::main_program(kit);
}
