/*
 * Turns parsed layout elements into nodes. For an element, buildElement gathers an ordered list of
 * sources, from the general styles to the element itself, and build applies that list in three
 * steps: attributes, children, behaviour. Children come from makeNode and go through buildElement
 * again, so the tree is made by recursion. `underway` is shared by style expansion and element
 * building and ends loops in either. Faults are logged and the part concerned is skipped.
 */
#include "platform/layout/LayoutBuilder.h"

#include <algorithm>

#include "core/Log.h"
#include "platform/Ui.h"
#include "platform/layout/Attributes.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

/// The elements being built or styles being expanded, outermost first: one that comes again is a loop.
std::vector<const LayoutElement*> underway;

// Compares addresses, which works because LayoutFiles keeps one parsed copy of each element. A
// layout that includes itself meets the same Include element a second time and stops there. The
// test comes before the push, or an element would find itself.
struct Visit {
  explicit Visit(const LayoutElement& element) : loops(std::ranges::count(underway, &element) > 0) {
    if (loops) element.fail("contains itself");
    underway.push_back(&element);
  }
  ~Visit() { underway.pop_back(); }

  const bool loops;
};

/// Appends the styles that `element` names in `attribute`, each after its bases.
void collectStyles(const LayoutElement& element, std::string_view attribute,
                   std::vector<const LayoutElement*>& sources);

void collectStyle(const LayoutElement& style, std::vector<const LayoutElement*>& sources) {
  const Visit visit(style);
  // A shared base applies once, so it neither doubles its children nor undoes an earlier style.
  if (visit.loops || std::ranges::count(sources, &style) > 0) return;
  // Bases go in first, so the style's own values are applied over theirs. With A and B both based
  // on C, "A B" gives C, A, B.
  collectStyles(style, "base", sources);
  sources.push_back(&style);
}

void collectStyles(const LayoutElement& element, std::string_view attribute,
                   std::vector<const LayoutElement*>& sources) {
  // A named copy, because AttributeValue keeps only a view of its text.
  const std::string names = element.value(attribute);
  for (const std::string_view name : AttributeValue(names).words()) {
    if (const LayoutElement* style = LayoutFiles::current().style(name)) {
      collectStyle(*style, sources);
    } else {
      element.fail(fmt::format("there is no style \"{}\"", name));
    }
  }
}

// Gives the constructors of all the node classes one signature, so that a single table of function
// pointers can hold them.
template <class T>
std::unique_ptr<Node> make() {
  return std::make_unique<T>();
}

// Gives null after logging when nothing can be made; the caller then leaves out the element with
// all its children.
std::unique_ptr<Node> makeNode(const LayoutElement& element) {
  static const std::map<std::string, std::unique_ptr<Node> (*)()> builtIn = {{"Node", make<Node>},
                                                                             {"Image", make<Image>},
                                                                             {"Sprite", make<Sprite>},
                                                                             {"Panel", make<Panel>},
                                                                             {"Text", make<Text>},
                                                                             {"RichText", make<RichText>},
                                                                             {"DigitText", make<DigitText>},
                                                                             {"Button", make<Button>},
                                                                             {"CheckBox", make<CheckBox>},
                                                                             {"TextField", make<TextField>},
                                                                             {"LoadingBar", make<LoadingBar>},
                                                                             {"ScrollView", make<ScrollView>},
                                                                             {"ListView", make<ListView>}};
  if (const auto found = builtIn.find(element.tag); found != builtIn.end()) return found->second();
  const auto& registered = LayoutRegistry::current().elements;
  if (const auto found = registered.find(element.tag); found != registered.end()) return found->second();
  if (element.tag != "Include") {
    element.fail("there is no such element");
  } else if (const std::string file = element.value("file"); Layout::exists(file)) {
    // The constructor builds the whole included file, so the Include's own attributes, styles and
    // children are applied afterwards, on top of a finished layout.
    return std::make_unique<Layout>(file);
  } else {
    element.fail(fmt::format("there is no layout \"{}\"", file));
  }
  return nullptr;
}

/// Whether the builder, and no setter, reads that attribute.
bool structural(const LayoutElement& element, std::string_view name) {
  // Here `name` is the key the style is found by, so it must not reach the node. On other elements
  // `name` is passed on to applyAttribute.
  if (element.tag == "Style") return name == "name" || name == "base" || name == "behaviour";
  return name == "style" || name == "behaviour" || (element.tag == "Include" && name == "file") ||
         (element.tag == "Layout" && name == "size");
}

// A bad value costs only its own attribute; the rest are still applied.
void applyAttributes(Node& node, const LayoutElement& source) {
  for (const auto& [name, value] : source.attributes) {
    if (structural(source, name)) continue;
    try {
      // A style may serve several kinds of node, and so hold more than this one takes.
      const Applied applied = applyAttribute(node, name, AttributeValue(value));
      if (applied == Applied::Unknown || (applied == Applied::NotForThisNode && source.tag != "Style")) {
        source.fail(fmt::format("takes no attribute \"{}\"", name));
      }
    } catch (const AttributeValue::Bad& bad) {
      source.fail(fmt::format("{}=\"{}\" {}", name, value, bad.what()));
    }
  }
}

// All sources set their attributes before the first child is built. When several sources name a
// behaviour, the last one wins and the others do not run.
void build(Node& node, const std::vector<const LayoutElement*>& sources) {
  const LayoutElement* behaved = nullptr;
  for (const LayoutElement* source : sources) {
    applyAttributes(node, *source);
    if (source->find("behaviour")) behaved = source;
  }
  for (const LayoutElement* source : sources) {
    for (const LayoutElement& element : source->children) {
      // Timelines are data for Layout::playTimeline, which reads them from the parsed file; no
      // node stands for them.
      if (element.tag == "Timeline" && source->tag == "Layout") continue;
      // Lives until the child is fully built, so loops through nested includes are caught too.
      const Visit visit(element);
      // The child joins its parent before it is built, so its attributes are applied with the
      // parent in place.
      if (auto child = visit.loops ? nullptr : makeNode(element))
        buildElement(node.add(std::move(child)), element);
    }
  }
  if (!behaved) return;
  const std::string name = behaved->value("behaviour");
  const auto& behaviours = LayoutRegistry::current().behaviours;
  if (const auto found = behaviours.find(name); found != behaviours.end()) {
    found->second(node);
  } else {
    behaved->fail(fmt::format("there is no behaviour \"{}\"", name));
  }
}

}  // namespace

LayoutRegistry& LayoutRegistry::current() {
  return director().layoutRegistry();
}

// Later sources are applied over earlier ones: for a Text element with style="Big" the order is
// the style called Text, if there is one, then Big, then the element's own attributes. Children of
// the sources add up instead.
void buildElement(Node& node, const LayoutElement& element) {
  std::vector<const LayoutElement*> sources;
  if (const LayoutElement* byTag = LayoutFiles::current().style(element.tag)) collectStyle(*byTag, sources);
  collectStyles(element, "style", sources);
  sources.push_back(&element);
  build(node, sources);
}

// Looks only at the style's own `color`; one set by a base style is not found.
Color styleColor(std::string_view style) {
  const LayoutElement* found = LayoutFiles::current().style(style);
  if (const std::string* color = found ? found->find("color") : nullptr) {
    try {
      return AttributeValue(*color).color();
    } catch (const AttributeValue::Bad& bad) {
      found->fail(fmt::format("color {}", bad.what()));
      return Color::white();
    }
  }
  log::error("the style \"{}\" gives no colour", style);
  return Color::white();
}

// Attributes set earlier stay unless the new styles set them too, and children of the styles are
// added to those the node already has.
Node& Node::setStyle(std::string_view style) {
  std::vector<const LayoutElement*> sources;
  // Serves to look up the styles and to log an unknown one under "setStyle" and the node's name.
  // It is not among the sources, so its own attributes are not applied, nor is a style named after
  // the tag.
  const LayoutElement request{"Node", {{"name", name_}, {"style", std::string(style)}}, {}, "setStyle"};
  collectStyles(request, "style", sources);
  build(*this, sources);
  return *this;
}

}  // namespace dw
