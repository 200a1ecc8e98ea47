/*
 * Passes the arguments, without the program name, to FillCommand and returns its exit code.
 */
#include "fillcommand.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    return FillCommand().run(arguments);
}
