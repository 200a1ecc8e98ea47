#include "canvas/defaultdonorcommand.h"

#include "canvas/indexedimage.h"
#include "canvas/pixelfile.h"
#include "canvas/scribblearea.h"
#include "fill/defaultdonor.h"

#include <algorithm>

DefaultDonorCommand::DefaultDonorCommand(ScribbleArea *area, QUndoCommand *parent)
    : QUndoCommand(parent)
    , area(area)
    , savedDonorRect(area->donorRect)
{
    if (!area->donorIsDefault && !savedDonorRect.isEmpty())
        donorFile = std::make_unique<PixelFile>(
            IndexedImage::captureOrCopy(*area->donor, savedDonorRect), area->pixelWriter.get());
}

DefaultDonorCommand::~DefaultDonorCommand() = default;

void DefaultDonorCommand::redo()
{
    // Every mask pixel lies inside maskRect and every donor pixel inside donorRect, and no grown
    // box reaches beyond maskRect grown by a third of its larger side. Working on views of that
    // region of both layers gives the same result as on the whole photo, without clearing and
    // scanning 24 megapixels on every stroke.
    const QRect previous = area->donorRect;
    const QRect &bounds = area->maskRect;
    const int margin = qMax(bounds.width(), bounds.height()) / 3;
    const QRect region =
        (bounds.adjusted(-margin, -margin, margin, margin) & area->mask->rect()) | previous;
    QRect united;
    if (!region.isEmpty()) {
        const QImage &mask = *area->mask;
        QImage &donor = *area->donor;
        const QImage maskView(mask.constScanLine(region.top()) + region.left() * 4, region.width(),
                              region.height(), mask.bytesPerLine(), mask.format());
        QImage donorView(donor.scanLine(region.top()) + region.left() * 4, region.width(),
                         region.height(), donor.bytesPerLine(), donor.format());
        united = computeDefaultDonor(maskView, bounds.translated(-region.topLeft()), donorView);
        if (!united.isNull())
            united.translate(region.topLeft());
    }
    area->setDonorRect(united);
    area->donorIsDefault = true;
    // The donor that was replaced disappears too, wherever it was.
    area->update(area->mapRectToWidget(united | previous));
}

void DefaultDonorCommand::undo()
{
    QImage &donor = *area->donor;
    donor.fill(0);
    if (savedDonorRect.isEmpty()) {
        area->donorIsDefault = true;
    } else if (donorFile) {
        donorFile->pasteInto(donor, savedDonorRect);
        area->donorIsDefault = false;
    } else {
        // An earlier default donor comes back as the rectangle that bounded its boxes.
        for (int y = savedDonorRect.top(); y <= savedDonorRect.bottom(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(donor.scanLine(y));
            std::fill(row + savedDonorRect.left(), row + savedDonorRect.right() + 1,
                      ScribbleArea::donorColour);
        }
        area->removeMaskFromDonor(savedDonorRect);
        area->donorIsDefault = true;
    }
    area->setDonorRect(savedDonorRect);
    area->update();
}
