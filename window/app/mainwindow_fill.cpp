// "Erase": the fill on the worker thread behind the progress dialog, and its undo step.
//
// The worker never touches the document. vantify() hands it implicitly shared copies of the
// image and the layers; the fill detaches its image before writing, so the canvas keeps painting
// the document's own image, which nobody writes while the fill runs. The filled image replaces
// the document's on the GUI thread after finished(), and only when the worker reports that it
// wrote it: the recorded state always follows the worker's own decision, even when Cancel comes
// just as the worker starts writing (such a late Cancel is simply too late).

#include "app/mainwindow.h"

#include "app/vantifythread.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/imagechangecommand.h"
#include "fill/filldriver.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QUndoStack>

void MainWindow::vantify()
{
    // The fill works on the photo as edited, never on the original shown for comparison.
    scribbleArea->setViewOriginal(false);
    pendingImageChange = std::make_unique<ImageChangeCommand>(document);
    fillRequest = document->fillRequest();
    fillLines = document->lines();
    fillRequest.debug = debugMode;
    fillRequest.method = fillMethod;
    fillRequest.threads = QThread::idealThreadCount();
    cancelRequested = false;
    progressDialog->setModal(true);
    progressDialog->show();
    if (!vantifyThread->begin())
        vantifyFinished();
}

FillOutcome MainWindow::vantifyProc()
{
    // Painted here, not on the GUI thread: over a whole photo it takes as long as a gesture, and
    // the first time far longer, its memory being fresh.
    if (!fillRequest.paintGuidance(fillLines))
        return FillOutcome::OutOfMemory;
    return runFill(fillRequest, cancelRequested, [this](int val) { emit progress(val); });
}

void MainWindow::vantifyFinished()
{
    // Closing the window settles a running fill at once; its finished() comes afterwards.
    if (!pendingImageChange)
        return;
    const FillOutcome outcome = vantifyThread->waitForOutcome();
    const bool written = outcome == FillOutcome::Written;
    // The request shares the layers that the step below clears: it lets go of them first, or
    // clearing each would copy it whole.
    QImage filled = std::move(fillRequest.image);
    fillRequest = FillRequest();
    if (written) {
        // Either method changes the hole's pixels alone (making them opaque), all of them within
        // the mask's bounds.
        const QRect changed = document->maskRect();
        document->recordFill(std::move(pendingImageChange), std::move(filled), changed);
    } else {
        pendingImageChange.reset();
    }
    progressDialog->reset();
    if (written)
        setWindowModified(true);
    // The photo is as it was; without a word the fill would look like one that found nothing
    // to change.
    if (outcome == FillOutcome::OutOfMemory)
        QMessageBox::warning(this, QString(), tr("Not enough memory to fill the selection."));
}

void MainWindow::cancel()
{
    cancelRequested = true;
}

void MainWindow::threadProgress(int val)
{
    // Values still on their way after Cancel would show the dialog again.
    if (!cancelRequested)
        progressDialog->setValue(val);
}

void MainWindow::stopFill()
{
    if (!pendingImageChange)
        return;
    cancel();
    vantifyFinished();
}
