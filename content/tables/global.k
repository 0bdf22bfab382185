id	LOTTARY_DAILY	BALL_TAIL_EFFECT	BATTLE_BAT_EFFECT_ABS	BATTLE_COMBO_BAT_EFFECT	CAR_EFF_PERCENT
int	int	string	string list	int list	int list
1	3	Effect/ball_tail	Effect/bat_swish,Effect/bat_sparks,Effect/bat_flames,Effect/bat_stars	0,3,6,10	15,30,45,60,75,90
