#pragma once

#include "HouseState.h"

#include <QUndoCommand>

#include <functional>

// One edit of the house in its window, undone and redone whole: the house
// before it and after it, each put back by the window's apply.
class HouseEdit : public QUndoCommand
{
public:
    using Apply = std::function<void(const HouseState&)>;

    HouseEdit(const QString& text, HouseState before, HouseState after, Apply apply);

    void undo() override;
    void redo() override;

private:
    HouseState before_;
    HouseState after_;
    Apply apply_;
};
