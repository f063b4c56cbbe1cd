# A session that visits every screen, for the peak memory of a run drawn frame by frame:
# first launch, the menu on every page of wishes, a single pull with its clip and result,
# a ten-pull through its reveals to the grid, the collection (both tabs and a hero), the
# settings in every language, the out-of-passes panel with its kitten slideshow.
frames 1
click FirstLaunchEn
frames 30
click WishButtons[1]
click nextPage
frames 10
click WishButtons[5]
click nextPage_2
frames 10
click WishButtons[7]
click prevPage_2
frames 10
click prevPage
frames 10
click WishButtons[1]
frames 10
# A single pull: the clip plays out, the result comes in, a tap closes it.
click PullOne_2
wait 7
click BgLootTap
frames 30
# A ten-pull: the clip, then every reveal, then the grid.
click PullTen_2
wait 7
click RevealSkip
frames 60
click GridClose
frames 30
# The collection.
click InventoryButton
frames 30
click InventoryScript.BT_Heroes
frames 30
click HeroRow[0]
frames 30
click InventoryClose
frames 10
# The settings, in each language.
click SettingsButton
frames 30
click SettingsScript.BT_Heroes
click SettingsRu
frames 30
click SettingsZh
frames 30
click SettingsEn
slide SoundSlider 0.35
frames 30
click SettingsClose
frames 10
# Out of passes: the panel, then the kitten slideshow it offers.
set countBillets 0
call MenuScript.Summon 2
frames 30
call MenuScript.WatchSlideShowCats
wait 5
click CatClose
frames 30
pause
