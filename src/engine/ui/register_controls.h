#pragma once
// Registers the input controls: their components (for layouts and clones)
// and their layout elements. Each element builds its control from parts
// (child nodes with pictures and labels); picture attributes restyle them.
//
//   <toggle text="@SETTINGS_SOUND" on="true" look="check|switch"
//           box-off="ui/toggle_off" box-on="ui/toggle_on" check="ui/check"/>
//   <toggle-group allow-none="false"> toggles inside join it </toggle-group>
//   <slider min="0" max="1" value="0.5" whole="false" direction="horizontal|vertical"
//           track="ui/slider_track" fill="ui/slider_fill" knob="ui/slider_knob" knob-size="76 80"/>
//   <bar value="0.3" track="ui/bar_track" fill="ui/bar_fill" fill-color="green"/>
//   <dropdown options="A|B|C" value="0" rows="6" sprite="ui/dropdown"
//             list="ui/dropdown_list" selected="ui/dropdown_item_selected" sound="sounds/ui/click"/>
//   <input placeholder="@LOGIN_NAME" password="true" limit="24"
//          content="standard|integer|alphanumeric|email" sprite="ui/field" focused="ui/field_focused"/>
//   <tooltip text="@HINT" sprite="ui/tooltip" max-width="640"/>
//
// All take `interactable` where it applies, the label attributes `font`,
// `font-size` and `color`, and events bound to a component's method:
// `on-change` (toggle, slider, dropdown), `on-end-edit` and `on-submit` (input).
namespace engine {

class LayoutLoader;
class ComponentRegistry;

void RegisterControls(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
