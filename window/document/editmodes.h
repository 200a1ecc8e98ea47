#ifndef EDITMODES_H
#define EDITMODES_H

// The layer the painting tools edit.
enum class Layer { Mask, Donor };

// Whether the painting tools add to their layer or take away from it.
enum class SelectionMode { Select, Deselect };

#endif
