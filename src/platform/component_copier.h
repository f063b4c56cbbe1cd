// How a component of one type is copied and put back, so that a scene can return to a
// checkpoint (platform/scene_checkpoint.h). SceneObject::add<T> records T's row, so every
// type a scene holds is known exactly, and one that cannot be copied does not compile.
#pragma once

#include <cstddef>
#include <memory>

namespace ww {

class Component;

// A component and the copy it is put back from.
struct SavedComponent {
    Component* live;
    const Component* saved;
};

struct ComponentCopier {
    std::unique_ptr<Component> (*copy)(const Component& from);
    // Puts back every one of `count` components of this type, in one call: a scene holds
    // hundreds of labels and pictures, and one loop per type keeps the copies inline.
    void (*assignAll)(const SavedComponent* components, std::size_t count);
};

// T's row: its own copy constructor and copy assignment.
template <class T>
inline constexpr ComponentCopier kCopierOf{
    [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
    },
    [](const SavedComponent* components, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            static_cast<T&>(*components[i].live) = static_cast<const T&>(*components[i].saved);
        }
    }};

}  // namespace ww
