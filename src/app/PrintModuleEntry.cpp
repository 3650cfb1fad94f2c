// The print module: the one part of the program that needs Qt's print
// support library.

#include <QPrintDialog>
#include <QPrinter>

#include "app/PrintModule.h"

extern "C" __attribute__((visibility("default"))) bool tonalis_print_pages(QWidget* owner,
                                                                           tonalis::RenderPagesFunction render,
                                                                           void* context) {
    QPrinter printer;
    QPrintDialog ask(&printer, owner);
    if (ask.exec() != QDialog::Accepted) return false;
    render(&printer, context);
    return true;
}
