# Pulls with queued and seeded draws, both ads, a volume with a fraction, a pause and a
# restart on the same store: the web build and the desktop binary must end alike.
frames 1
click FirstLaunchEn
frames 10
click WishButtons[2]
frames 10
rolls 0
click PullOne_3
wait 7
click BgLootTap
frames 30
click PullTen_3
wait 7
click RevealSkip
frames 60
click GridClose
frames 10
set countBillets 0
show NoBilletsBg
wait 4.5
click PassesAdButton
wait 6
set countStartWarp 3
show NoPopitkiBg
click AttemptsAdButton
frames 5
ads skip
frames 5
click SettingsButton
click SettingsScript.BT_Konusi
slide SoundSlider 0.35
frames 5
click SettingsClose
pause
restart
frames 30
call MenuScript.Summon 2
wait 7
dump
