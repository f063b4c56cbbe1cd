# The screenshots of the game's description, drawn by its own renderer into the current
# folder: the menu, a five-star result, a ten-pull's grid and the collection, in English.
frames 1
click FirstLaunchEn
frames 30
click WishButtons[1]
frames 30
screenshot menu.png
# A roll of 0 is a five-star whatever the thresholds are.
rolls 0
click PullOne_2
wait 7
frames 120
screenshot result.png
click BgLootTap
frames 30
click PullTen_2
wait 7
click RevealSkip
frames 60
screenshot ten-pull.png
click GridClose
frames 30
click InventoryButton
frames 30
screenshot collection.png
