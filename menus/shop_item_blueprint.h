#pragma once
// One item of the upgrade shop, configured in the menu scene: its name (the
// shop's selection is matched by it, so names are distinct across all item
// lists), its description, its base price in cakes, and the widgets that show
// it (its button, its price text and the mark shown once it is sold out).

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace tw {

struct shop_item_blueprint {
    std::string Item_Name;
    std::string Item_Description;
    int cost = 0;
    Ref<Button> itemButton;
    Ref<Text> priceText;
    Ref<GameObject> soldOutText;

    template <class V>
    void fields(V& v) {
        v("Item_Name", Item_Name);
        v("Item_Description", Item_Description);
        v("cost", cost);
        v("itemButton", itemButton);
        v("priceText", priceText);
        v("soldOutText", soldOutText);
    }
};

}  // namespace tw
