#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

class RectTransform;

// What an element tells the layout about its size, per axis. A negative value
// means "no opinion". Among the elements of one object the highest priority
// with an opinion wins. Inputs are calculated children first, the horizontal
// axis before the vertical (a text's height depends on its width).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float GetMinWidth() const { return -1; }
  virtual float GetPreferredWidth() const { return -1; }
  virtual float GetFlexibleWidth() const { return -1; }
  virtual float GetMinHeight() const { return -1; }
  virtual float GetPreferredHeight() const { return -1; }
  virtual float GetFlexibleHeight() const { return -1; }
  virtual int GetLayoutPriority() const { return 0; }
};

// Something that sets sizes or positions during a layout rebuild: a size fitter
// (its own rectangle, before the groups of the same object) or a layout group
// (its children). Called parents first, the horizontal axis before the vertical.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool ControlsOwnSize() const { return false; }
  // Everything the layout of an axis depends on (sizes, settings, children).
  // The automatic pass lays an axis out again only when these changed since
  // it last did, so a tween on a laid-out child lasts until something changes.
  virtual void AppendLayoutInputs(Axis axis, std::vector<double>& out) = 0;

  // Internal: the inputs an axis was last laid out with.
  std::vector<double> appliedInputs[2];
};

// Overrides the sizes a layout group sees for its object, or takes it out of the layout.
class LayoutElement final : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float GetMinWidth() const override { return minWidth; }
  float GetPreferredWidth() const override { return preferredWidth; }
  float GetFlexibleWidth() const override { return flexibleWidth; }
  float GetMinHeight() const override { return minHeight; }
  float GetPreferredHeight() const override { return preferredHeight; }
  float GetFlexibleHeight() const override { return flexibleHeight; }
  int GetLayoutPriority() const override { return layoutPriority; }
};

// Internal: the layout elements of the objects a rebuild visits, gathered
// once, so that sizes are not looked up component by component over and over.
class LayoutElementCache {
 public:
  void Set(const GameObject& object, std::vector<ILayoutElement*> elements) { elements_[&object] = std::move(elements); }
  const std::vector<ILayoutElement*>* Find(const GameObject& object) const;
  // LayoutUtility reads from the cache while a scope lives.
  class Scope {
   public:
    explicit Scope(const LayoutElementCache& cache);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const LayoutElementCache* saved_;
  };

 private:
  std::unordered_map<const GameObject*, std::vector<ILayoutElement*>> elements_;
};

// The sizes the layout uses for an object, from its layout elements.
struct LayoutUtility {
  static float GetMinSize(const GameObject& object, Axis axis);
  // Never below the minimum.
  static float GetPreferredSize(const GameObject& object, Axis axis);
  static float GetFlexibleSize(const GameObject& object, Axis axis);
  // True when the object takes no part in its parent's layout.
  static bool IgnoresLayout(const GameObject& object);
};

}  // namespace tuvari
