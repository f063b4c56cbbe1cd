// How a component of one type is copied and put back, so that a scene can return to a
// checkpoint (platform/scene_checkpoint.h). SceneObject::add<T> records T's row, so every
// type a scene holds is known exactly, and one that cannot be copied does not compile.
#pragma once

#include <memory>

namespace ww {

class Component;

struct ComponentCopier {
    std::unique_ptr<Component> (*copy)(const Component& from);
    void (*assign)(Component& to, const Component& from);
};

// T's row: its own copy constructor and copy assignment.
template <class T>
inline constexpr ComponentCopier kCopierOf{
    [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
    },
    [](Component& to, const Component& from) {
        static_cast<T&>(to) = static_cast<const T&>(from);
    }};

}  // namespace ww
