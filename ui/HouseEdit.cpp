/*
 * Hands stored house states to a callback; QUndoStack::push() calls redo(), so pushing makes the
 * edit.
 */
#include "HouseEdit.h"

#include <utility>

HouseEdit::HouseEdit(const QString& text, HouseState before, HouseState after, Apply apply)
    : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), apply_(std::move(apply))
{
}

void HouseEdit::undo() { apply_(before_); }

void HouseEdit::redo() { apply_(after_); }
