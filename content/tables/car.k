id	ab	time	hp	reward
int	string	int	int	int
1	Car/bubble	12	300	150
2	Car/taxi	15	700	300
3	Car/icecream	18	1400	500
